// Where the game keeps its files on this machine (stored settings, shared pictures).
#pragma once

#include <string>

namespace mx {

/// The game's data folder: `optionOverride` when non-empty, else $MORBELIX_DATA_HOME, else
/// $XDG_DATA_HOME/morbelix, else $HOME/.local/share/morbelix (the home from the password
/// database when $HOME is unset; "morbelix-data" in the working folder when there is none).
/// Only resolves the name; whoever writes into the folder creates it.
[[nodiscard]] std::string dataFolder(const std::string& optionOverride);

/// The stored settings' file in the data folder.
inline constexpr const char* kSettingsFileName = "settings.db";

}  // namespace mx
