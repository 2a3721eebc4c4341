// An in-memory table of named scores per player, for other code to keep counts in.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "core/object/Behaviour.h"
#include "core/object/Registry.h"

namespace mx {

/// For each user name any number of score types, each a 32-bit value. Keys are compared
/// exactly (the empty text is a key like any other). Nothing is stored: the table goes with
/// its object. Before its first frame the table is given the empty user with the empty score
/// type at 0. The three operations are registered: scripts (`call ... SetScore Ana puntos 5`)
/// and bindings (with "args") call them, and GetScore's value shows in the trace. The table
/// is the field `playerScores` (null until the first operation), as dumps show it.
class scoremanager final : public Behaviour {
public:
    using Table = std::map<std::string, std::map<std::string, std::int32_t>>;

    void onFirstFrame() override;
    /// The value, or 0 when the user or the type has none; never adds entries.
    [[nodiscard]] std::int32_t GetScore(const std::string& username, const std::string& scoreType);
    void SetScore(const std::string& username, const std::string& scoreType, std::int32_t value);
    /// Adds `amount` to the value (0 when none), wrapping around at the 32-bit limits.
    void ChangeScore(const std::string& username, const std::string& scoreType,
                     std::int32_t amount);

    /// The table as it stands (empty before the first operation), for tests and tools.
    [[nodiscard]] const std::optional<Table>& table() const { return playerScores; }

    static void describe(Describe<scoremanager>& d);

private:
    void Init();
    std::optional<Table> playerScores;
};

}  // namespace mx
