// The sixteen magic pictures that both virus-killer behaviours show on one timetable.
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// The pictures `gmagias1` … `gmagias16`. Picture N is shown (N − 1) × 0.1 s after the start
/// (at once for N = 1) and hidden 2 + (N − 1) × 0.1 s after that: they build up one every
/// 0.1 s and go away one every 0.2 s, the last at 5 s.
struct Gmagias {
    static constexpr int kCount = 16;
    Handle<SceneObject> gmagias1, gmagias2, gmagias3, gmagias4, gmagias5, gmagias6, gmagias7,
        gmagias8, gmagias9, gmagias10, gmagias11, gmagias12, gmagias13, gmagias14, gmagias15,
        gmagias16;

    /// Picture n, 1 to 16.
    [[nodiscard]] Handle<SceneObject>& picture(int n);
    /// Every picture made active or inactive (empty ones skipped).
    void showAll(bool on);

    /// The timed sequence of picture n.
    static Sequence mostrar(Handle<SceneObject> picture, int n);

    /// Registers the sixteen fields, in order.
    template <class T>
    static void describeFields(Describe<T>& d);
    /// Registers the sixteen sequences MostrarGmagias1 … MostrarGmagias16.
    template <class T>
    static void describeSequences(Describe<T>& d);
    /// Starts the sixteen sequences on `self`, in order.
    static void startAll(Behaviour& self);
};

/// Mixed into a behaviour T that derives from Gmagias: the sixteen sequences as members.
template <class T>
struct GmagiasSequences {
    template <int N>
    Sequence MostrarGmagias() {
        T& self = static_cast<T&>(*this);
        return Gmagias::mostrar(self.picture(N), N);
    }
};

template <class T>
void Gmagias::describeFields(Describe<T>& d) {
    using H = Handle<SceneObject>;
    d.template field<H>("gmagias1", &T::gmagias1)
        .template field<H>("gmagias2", &T::gmagias2)
        .template field<H>("gmagias3", &T::gmagias3)
        .template field<H>("gmagias4", &T::gmagias4)
        .template field<H>("gmagias5", &T::gmagias5)
        .template field<H>("gmagias6", &T::gmagias6)
        .template field<H>("gmagias7", &T::gmagias7)
        .template field<H>("gmagias8", &T::gmagias8)
        .template field<H>("gmagias9", &T::gmagias9)
        .template field<H>("gmagias10", &T::gmagias10)
        .template field<H>("gmagias11", &T::gmagias11)
        .template field<H>("gmagias12", &T::gmagias12)
        .template field<H>("gmagias13", &T::gmagias13)
        .template field<H>("gmagias14", &T::gmagias14)
        .template field<H>("gmagias15", &T::gmagias15)
        .template field<H>("gmagias16", &T::gmagias16);
}

template <class T>
void Gmagias::describeSequences(Describe<T>& d) {
    d.sequence("MostrarGmagias1", &T::template MostrarGmagias<1>)
        .sequence("MostrarGmagias2", &T::template MostrarGmagias<2>)
        .sequence("MostrarGmagias3", &T::template MostrarGmagias<3>)
        .sequence("MostrarGmagias4", &T::template MostrarGmagias<4>)
        .sequence("MostrarGmagias5", &T::template MostrarGmagias<5>)
        .sequence("MostrarGmagias6", &T::template MostrarGmagias<6>)
        .sequence("MostrarGmagias7", &T::template MostrarGmagias<7>)
        .sequence("MostrarGmagias8", &T::template MostrarGmagias<8>)
        .sequence("MostrarGmagias9", &T::template MostrarGmagias<9>)
        .sequence("MostrarGmagias10", &T::template MostrarGmagias<10>)
        .sequence("MostrarGmagias11", &T::template MostrarGmagias<11>)
        .sequence("MostrarGmagias12", &T::template MostrarGmagias<12>)
        .sequence("MostrarGmagias13", &T::template MostrarGmagias<13>)
        .sequence("MostrarGmagias14", &T::template MostrarGmagias<14>)
        .sequence("MostrarGmagias15", &T::template MostrarGmagias<15>)
        .sequence("MostrarGmagias16", &T::template MostrarGmagias<16>);
}

}  // namespace mx
