// Animator component: fires named triggers; the state machine behind them is scene data.
#pragma once

#include <string>
#include <vector>

#include "core/object/Component.h"

namespace mx {

template <class T>
class Describe;

class Animator final : public Component {
public:
    /// Fires a trigger (traced, and kept in fired() for tests). Fired while disabled too:
    /// a disabled animator simply does not play it.
    void setTrigger(const std::string& name);
    /// Every trigger fired so far, in order.
    [[nodiscard]] const std::vector<std::string>& fired() const { return fired_; }
    [[nodiscard]] int count(const std::string& name) const;
    /// Name of the controller (state machine) asset, scene data only.
    std::string controller;

    static void describe(Describe<Animator>& d);

private:
    std::vector<std::string> fired_;
};

}  // namespace mx
