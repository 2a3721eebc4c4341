// The browser build's stored settings (a JSON file that the page keeps in IndexedDB): values
// come back with their types, a bad file is set aside, a failed save keeps the last good file
// and is not handed to the browser.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/web/WebSettings.h"
#include "tests/settings/TempFolder.h"

namespace mx {
namespace {

std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

TEST(WebSettings, ValuesComeBackWithTheirTypesAndEachGoodSaveIsPersisted) {
    test::TempFolder dir;
    ASSERT_TRUE(dir.valid());
    const std::string file = dir / WebSettings::kFileName;
    std::ostringstream err;
    int persisted = 0;
    {
        auto s = WebSettings::open(
            file, [&] { ++persisted; }, err);
        EXPECT_TRUE(s->values().empty());  // nothing stored yet
        s->setString("username", "Ana \"Web\" ñ");
        s->setInt("record", -2147483647 - 1);
        s->setFloat("volumen", 1.0f);  // a whole float stays a float
        s->setFloat("brillo", 0.25f);
        ASSERT_TRUE(s->save());
        EXPECT_EQ(persisted, 1);
    }
    auto back = WebSettings::open(file, nullptr, err);
    EXPECT_EQ(back->values(),
              (std::map<std::string, Settings::Value>{{"username", std::string("Ana \"Web\" ñ")},
                                                      {"record", -2147483647 - 1},
                                                      {"volumen", 1.0f},
                                                      {"brillo", 0.25f}}));
    EXPECT_EQ(err.str(), "");
}

TEST(WebSettings, AFileThatIsNotSettingsIsSetAsideAndPlayStartsAfresh) {
    for (const char* text : {"not json", "[1, 2]", "", "{\"a\": 1"}) {
        test::TempFolder dir;
        const std::string file = dir / WebSettings::kFileName;
        std::ofstream(file) << text;
        std::ostringstream err;
        auto s = WebSettings::open(file, nullptr, err);
        EXPECT_TRUE(s->values().empty()) << text;
        EXPECT_EQ(read(file + ".bad"), text);
        EXPECT_NE(err.str().find("set aside"), std::string::npos) << text;
        // Entries of other kinds in a good file are left out, the rest is kept.
        std::ofstream(file) << R"({"ok": "yes", "list": [1], "huge": 99999999999, "n": null})";
        auto kept = WebSettings::open(file, nullptr, err);
        EXPECT_EQ(kept->values(),
                  (std::map<std::string, Settings::Value>{{"ok", std::string("yes")}}));
    }
}

TEST(WebSettings, AFailedSaveKeepsTheLastGoodFileAndIsNotPersisted) {
    test::TempFolder dir;
    const std::string file = dir / WebSettings::kFileName;
    std::ostringstream err;
    int persisted = 0;
    auto s = WebSettings::open(
        file, [&] { ++persisted; }, err);
    s->setString("username", "Ana");
    ASSERT_TRUE(s->save());
    const std::string good = read(file);
    // The new file cannot be written: a folder stands where it would go.
    std::filesystem::create_directory(file + ".new");
    s->setString("username", "Bea");
    EXPECT_FALSE(s->save());
    EXPECT_EQ(read(file), good);
    EXPECT_EQ(persisted, 1);
    EXPECT_EQ(s->getString("username"), "Bea");  // kept in memory for a later save
}

}  // namespace
}  // namespace mx
