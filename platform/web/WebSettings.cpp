// Settings as one JSON object: a whole number stays an int, a number with a point a float,
// text a string.
#include "platform/web/WebSettings.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <system_error>

namespace mx {

std::unique_ptr<WebSettings> WebSettings::open(const std::string& file, Persist persist,
                                               std::ostream& err) {
    std::unique_ptr<WebSettings> s(new WebSettings(file, std::move(persist)));
    std::ifstream in(file, std::ios::binary);
    // No file is the normal first run: empty settings and no message.
    if (!in) return s;
    std::stringstream text;
    text << in.rdbuf();
    // The false turns off exceptions: malformed text gives a discarded value, which is no object,
    // so it takes the same path below as valid JSON of another kind, such as a list.
    const nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (!doc.is_object()) {
        in.close();
        std::rename(file.c_str(), (file + ".bad").c_str());
        err << "morbelix: the stored settings \"" << file
            << "\" are not a settings file; set aside as " << file << ".bad\n";
        return s;
    }
    for (const auto& [key, v] : doc.items()) {
        if (v.is_number_integer()) {
            const auto n = v.get<long long>();
            // A number such as 3000000000 does not fit an int and is left out rather than cut
            // short. Values of other kinds (true, null, nested objects) match no branch and are
            // left out too.
            if (n >= INT32_MIN && n <= INT32_MAX) s->values_[key] = static_cast<int>(n);
        } else if (v.is_number_float()) {
            s->values_[key] = v.get<float>();
        } else if (v.is_string()) {
            s->values_[key] = v.get<std::string>();
        }
    }
    return s;
}

bool WebSettings::store(const std::map<std::string, Value>& values) {
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, v] : values) {
        // The kind survives the round trip through the JSON form: 3 is written as 3 and loads as
        // an int, 3.0f is written as 3.0 and loads as a float.
        if (const int* i = std::get_if<int>(&v))
            doc[key] = *i;
        else if (const float* f = std::get_if<float>(&v))
            doc[key] = static_cast<double>(*f);
        else
            doc[key] = std::get<std::string>(v);
    }
    // Invalid UTF-8 in a text is replaced rather than refused: a name is never lost whole.
    const std::string text = doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    // In the same folder as the real file, so that the rename below swaps it in whole.
    const std::string temp = file_ + ".new";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text << "\n";
        // Pushes buffered bytes out now, so that a failed write shows in the stream's state before
        // the old file is replaced. The block then closes the stream ahead of the rename.
        out.flush();
        if (!out) {
            std::remove(temp.c_str());
            return false;
        }
    }
    if (std::rename(temp.c_str(), file_.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    // Runs only once the new file is in place; an empty persist_ is allowed. It returns nothing,
    // so the result speaks for the file alone.
    if (persist_) persist_();
    return true;
}

}  // namespace mx
