// The connectivity probe: opens a public web page for reading, again and again, and quits the
// game as soon as an attempt fails.
#pragma once

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// Every frame `hassConection` takes the value of CheckInternetAcces(). The probe runs on the
/// network service, off the game thread, so that no frame waits on it: CheckInternetAcces()
/// starts an attempt when none is under way and returns the answer of the last one that ended
/// (false before the first). An attempt that fails (no network, unknown name, refused, timed
/// out, an error status) quits the game in the frame its answer arrives. The page itself is
/// never read. Attempts follow one another: a new one starts in the frame after the last
/// answer, so there is never more than one under way. An answer that arrives while the
/// behaviour is disabled or its object inactive is dropped.
class checkInternetUpdate final : public Behaviour {
public:
    bool hassConection = false;

    void onFrame() override;
    /// Not an operation (it returns a value): the frame step's probe.
    bool CheckInternetAcces();

    static void describe(Describe<checkInternetUpdate>& d);

private:
    void Respuesta(bool ok);
    bool enCurso_ = false;    // an attempt is under way
    bool respuesta_ = false;  // the answer of the last attempt that ended
};

}  // namespace mx
