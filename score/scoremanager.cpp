// The in-memory score table.
#include "score/scoremanager.h"

#include "core/protocols/Points.h"

namespace mx {

// Keeps scores in a map of maps that is created on first use. Each operation starts with Init(),
// so it may be called before this hook has run. ChangeScore() is a read through GetScore()
// followed by a write through SetScore().
void scoremanager::onFirstFrame() { SetScore("", "", 0); }

void scoremanager::Init() {
    if (!playerScores) playerScores.emplace();
}

// Looks up with find() because operator[] would insert the missing user or type.
std::int32_t scoremanager::GetScore(const std::string& username, const std::string& scoreType) {
    Init();
    const auto user = playerScores->find(username);
    if (user == playerScores->end()) return 0;
    const auto score = user->second.find(scoreType);
    return score == user->second.end() ? 0 : score->second;
}

void scoremanager::SetScore(const std::string& username, const std::string& scoreType,
                            std::int32_t value) {
    Init();
    (*playerScores)[username][scoreType] = value;
}

void scoremanager::ChangeScore(const std::string& username, const std::string& scoreType,
                               std::int32_t amount) {
    Init();
    // A missing score counts as 0, so adding 5 stores 5; 2147483647 plus 1 becomes -2147483648.
    SetScore(username, scoreType, wrapAdd(amount, GetScore(username, scoreType)));
}

void scoremanager::describe(Describe<scoremanager>& d) {
    d.field("playerScores", &scoremanager::playerScores);
    d.op("GetScore", &scoremanager::GetScore)
        .op("SetScore", &scoremanager::SetScore)
        .op("ChangeScore", &scoremanager::ChangeScore);
}

}  // namespace mx
