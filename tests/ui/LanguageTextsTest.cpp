// Every text of ours follows the system's language: each scene file of scenes/ (the build
// list's and the test scenes) and each template that holds texts, played under Spanish and
// under English, shows no text of ours in both languages alike (untranslated, or the two
// languages at once) and no Spanish under English. Inactive texts count too (panels not open
// yet, signs not shown yet): a text is left out only under the other language's switch, or
// where the language hid it at run time. And every language switch has chosen by the end of
// the scene's first frame, so that no text shows in both languages for a frame when it first
// appears.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "core/Engine.h"
#include "core/scene/Runner.h"
#include "core/ui/Widgets.h"
#include "game/Behaviours.h"
#include "tests/sdl/LevelRun.h"
#include "tests/settings/TempFolder.h"
#include "ui/script_Idioma.h"

namespace mx {
namespace {

/// A text as one run left it, the objects on its way up (itself included) that were off, and
/// the language of the `script_Idioma` object it lies under, if any ("" for none).
struct Seen {
    std::string text;
    std::set<std::string> off;
    std::string language;
};
using Texts = std::map<std::string, Seen>;

/// Texts written the same in both languages: the game's fixed lines (the name line and the
/// score line, whose words never change), names, and words both languages share.
bool sameInBoth(const std::string& text) {
    static const std::set<std::string> words = {
        "MORBELIX", "Morbelix",  "YouTube",  "SoundCloud", "SketchFab", "Instagram", "LinkedIn",
        "Twitter",  "Pinterest", "Facebook", "Ranking",    "Final",     "OK"};
    if (words.count(text)) return true;
    auto endsWith = [&text](const std::string& tail) {
        return text.size() >= tail.size() &&
               text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
    };
    if (endsWith(" has got") || endsWith(" puntazos!!!")) return true;
    if (text.find('@') != std::string::npos) return true;  // an e-mail address
    // No letter at all (numbers, arrows), or one character (a key of the on-screen keyboard).
    bool letters = false;
    int characters = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) != 0x80) ++characters;
        if (std::isalpha(c) || c >= 0x80) letters = true;
    }
    return !letters || characters == 1;
}

/// Letters and marks only Spanish writes.
bool spanishOnly(const std::string& text) {
    for (const char* mark : {"á", "é", "í", "ó", "ú", "ñ", "Á", "É", "Í", "Ó", "Ú", "Ñ", "¿", "¡"})
        if (text.find(mark) != std::string::npos) return true;
    return false;
}

/// Every text below `roots` (all objects when empty), keyed by path and place.
Texts textsOf(Engine& engine, const std::set<std::string>& roots = {}) {
    // What each language switch shows, whether it has run yet or not (one under a panel not
    // open yet runs when the panel opens).
    std::map<const SceneObject*, std::string> switched;
    for (SceneObject* obj : engine.objects())
        for (const script_Idioma* s : obj->getAll<script_Idioma>()) {
            if (const SceneObject* o = s->objeto_spanish.get()) switched[o] = "Spanish";
            if (const SceneObject* o = s->objeto_english.get()) switched[o] = "English";
        }
    Texts out;
    std::map<std::string, int> seenPaths;
    for (SceneObject* obj : engine.objects()) {
        const std::vector<Text*> all = obj->getAll<Text>();
        if (all.empty()) continue;
        std::set<std::string> off;
        std::string language;
        const SceneObject* root = obj;
        for (const SceneObject* o = obj; o;
             o = o->transform().parent() ? &o->transform().parent()->object() : nullptr) {
            if (!o->active()) off.insert(o->path());
            const auto sw = switched.find(o);
            if (sw != switched.end() && language.empty()) language = sw->second;
            root = o;
        }
        if (!roots.empty() && !roots.count(root->name())) continue;
        const std::string path = obj->path();
        const int n = seenPaths[path]++;
        for (size_t i = 0; i < all.size(); ++i) {
            if (all[i]->text.empty()) continue;
            Seen s{all[i]->text, off, language};
            if (!all[i]->enabled()) s.off.insert(path + " (its text)");
            out[path + "#" + std::to_string(n) + "." + std::to_string(i)] = std::move(s);
        }
    }
    return out;
}

/// Whether a text shows under `language`: not under the other language's switch, and not off
/// where the other run has it on (the language hid it at run time).
bool shown(const Seen& here, const Seen* there, const std::string& language) {
    if (!here.language.empty() && here.language != language) return false;
    if (!there) return true;
    for (const std::string& p : here.off)
        if (!there->off.count(p)) return false;
    return true;
}

/// The faults of one scene or template, one line each.
std::vector<std::string> faults(const Texts& es, const Texts& en) {
    std::vector<std::string> out;
    for (const auto& [key, s] : es) {
        const auto e = en.find(key);
        const Seen* other = e == en.end() ? nullptr : &e->second;
        if (!other || !shown(s, other, "Spanish") || !shown(*other, &s, "English")) continue;
        if (s.text == other->text && !sameInBoth(s.text))
            out.push_back(key.substr(0, key.find('#')) + ": \"" + s.text + "\" in both languages");
    }
    for (const auto& [key, s] : en) {
        const auto e = es.find(key);
        if (!shown(s, e == es.end() ? nullptr : &e->second, "English")) continue;
        if (spanishOnly(s.text) && !sameInBoth(s.text))
            out.push_back(key.substr(0, key.find('#')) + ": \"" + s.text + "\" under English");
    }
    return out;
}

/// Two frames of a scene: its first frame chooses the languages, as the screen opens.
RunOptions optionsFor(const std::string& scene, const std::string& language) {
    RunOptions o = test::levelOptions(2, scene);
    o.language = language;
    return o;
}

/// Every scene file of scenes/, in the build list or not (the test scenes too).
std::vector<std::string> sceneFiles() {
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(std::string(MX_DATA_DIR) + "/scenes"))
        if (e.is_regular_file() && e.path().extension() == ".json" &&
            e.path().filename() != "build.json")
            files.push_back(e.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

/// Language switches that have not chosen by the end of the scene's first frame: they sit
/// under an object that is off as the scene starts, and choose only when it first shows, one
/// frame after both languages were drawn when it is shown by a timer or a timed sequence.
std::vector<std::string> lateSwitches(Engine& engine, bool spanish) {
    std::vector<std::string> out;
    for (SceneObject* obj : engine.objects())
        for (const script_Idioma* s : obj->getAll<script_Idioma>()) {
            const SceneObject* es = s->objeto_spanish.get();
            const SceneObject* en = s->objeto_english.get();
            if ((es && es->active() != spanish) || (en && en->active() == spanish))
                out.push_back(obj->path() + ": its language switch has not chosen yet");
        }
    return out;
}

class SceneTexts : public ::testing::TestWithParam<std::string> {};

TEST_P(SceneTexts, EveryTextFollowsTheSystemLanguage) {
    const std::string& file = GetParam();
    Texts seen[2];
    const char* languages[] = {"Spanish", "English"};
    for (int l = 0; l < 2; ++l) {
        std::ostringstream out, err;
        HeadlessRun run(optionsFor(file, languages[l]), out, err);
        ASSERT_EQ(run.prepare(), kExitOk) << err.str();
        ASSERT_EQ(run.run(), kExitOk) << err.str();
        seen[l] = textsOf(run.engine());
        for (const std::string& f : lateSwitches(run.engine(), l == 0))
            ADD_FAILURE() << languages[l] << ": " << f;
    }
    for (const std::string& f : faults(seen[0], seen[1])) ADD_FAILURE() << f;
}

INSTANTIATE_TEST_SUITE_P(EveryScene, SceneTexts, ::testing::ValuesIn(sceneFiles()),
                         [](const auto& info) {
                             return std::filesystem::path(info.param).stem().string();
                         });

TEST(LanguageTexts, EveryTextOfEveryTemplateFollowsTheSystemLanguage) {
    // An empty scene for the templates' copies, so that nothing else is on the screen.
    test::TempFolder dir;
    const std::string empty = dir / "vacia.json";
    std::ofstream(empty) << R"({"objects": []})";
    Texts seen[2];
    std::set<std::string> copied;
    const char* languages[] = {"Spanish", "English"};
    for (int l = 0; l < 2; ++l) {
        std::ostringstream out, err;
        HeadlessRun run(optionsFor(empty, languages[l]), out, err);
        ASSERT_EQ(run.prepare(), kExitOk) << err.str();
        for (SceneObject* t : run.engine().templates())
            if (t->findBelow<Text>(true)) {
                run.engine().copy(*t);
                copied.insert(t->name());
            }
        ASSERT_EQ(run.run(), kExitOk) << err.str();
        seen[l] = textsOf(run.engine(), copied);
        for (const std::string& f : lateSwitches(run.engine(), l == 0)) ADD_FAILURE() << f;
    }
    EXPECT_GE(copied.size(), 5u);
    for (const std::string& f : faults(seen[0], seen[1])) ADD_FAILURE() << f;
}

// The rules themselves, on a small fixture of two runs.
TEST(LanguageTexts, TheRulesFindUntranslatedBothAtOnceAndSpanishUnderEnglish) {
    const Texts es = {
        {"Titulo/Spanish#0.0", {"Hola", {"Titulo/English"}, ""}},
        {"Titulo/English#0.0", {"Hello", {"Titulo/English"}, ""}},
        {"Boton/Texto#0.0", {"Play", {}, ""}},               // untranslated
        {"Cartel/es#0.0", {"Dos puertas", {"Cartel"}, ""}},  // both lines of a hidden sign
        {"Cartel/en#0.0", {"Two portals", {"Cartel"}, ""}},
        {"Panel/Spanish#0.0", {"Cerrar", {"Panel"}, "Spanish"}},  // a closed panel's switch
        {"Panel/English#0.0", {"Close", {"Panel"}, "English"}},
        {"Puntos#0.0", {"1200", {}, ""}},                   // a number
        {"Final#0.0", {"1200 puntazos!!!", {}, ""}},        // the fixed score line
        {"Aviso#0.0", {"NECESITAS OTRA CERVEZA", {}, ""}},  // written by the language
    };
    const Texts en = {
        {"Titulo/Spanish#0.0", {"Hola", {"Titulo/Spanish"}, ""}},
        {"Titulo/English#0.0", {"Hello", {"Titulo/Spanish"}, ""}},
        {"Boton/Texto#0.0", {"Play", {}, ""}},
        {"Cartel/es#0.0", {"Dos puertas", {"Cartel"}, ""}},
        {"Cartel/en#0.0", {"Two portals", {"Cartel"}, ""}},
        {"Panel/Spanish#0.0", {"Cerrar", {"Panel"}, "Spanish"}},
        {"Panel/English#0.0", {"Close", {"Panel"}, "English"}},
        {"Puntos#0.0", {"1200", {}, ""}},
        {"Final#0.0", {"1200 puntazos!!!", {}, ""}},
        {"Aviso#0.0", {"YOU NEED ANOTHER BEER", {}, ""}},
        {"Lema#0.0", {"¡Rábanos!", {}, ""}},            // Spanish under English
        {"Menu/English#0.0", {"Menú", {}, "English"}},  // in the wrong language's child
    };
    EXPECT_EQ(faults(es, en), (std::vector<std::string>{
                                  "Boton/Texto: \"Play\" in both languages",
                                  "Cartel/en: \"Two portals\" in both languages",
                                  "Cartel/es: \"Dos puertas\" in both languages",
                                  "Lema: \"¡Rábanos!\" under English",
                                  "Menu/English: \"Menú\" under English",
                              }));
}

}  // namespace
}  // namespace mx
