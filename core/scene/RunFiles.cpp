// Clashes between a run's inputs and outputs, and targets that cannot be written.
#include "core/scene/RunFiles.h"

#include <filesystem>

#include "core/object/Registry.h"
#include "core/services/OutputFile.h"

namespace mx {

namespace fs = std::filesystem;

bool sameFile(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return false;
    std::error_code ec;
    if (fs::equivalent(a, b, ec)) return true;
    // Absolute first: a relative name none of whose parts exists would stay relative.
    const fs::path ca = fs::weakly_canonical(fs::absolute(a, ec), ec);
    if (ec) return false;
    const fs::path cb = fs::weakly_canonical(fs::absolute(b, ec), ec);
    return !ec && ca == cb;
}

void RunFiles::input(const std::string& path, std::string what) {
    if (!path.empty()) inputs_.push_back({path, {}, std::move(what), {}});
}

void RunFiles::inputFolder(const std::string& folder, std::string what) {
    if (!folder.empty()) folders_.push_back({folder, {}, std::move(what), {}});
}

void RunFiles::output(const std::string& path, std::string label, std::string what,
                      std::string group) {
    if (path.empty()) return;
    // A script that dumps to one name many times checks it once.
    for (const Named& o : outputs_)
        if (!group.empty() && o.group == group && o.path == path) return;
    outputs_.push_back({path, std::move(label), std::move(what), std::move(group)});
}

std::string RunFiles::clash() const {
    auto message = [](const Named& out, const std::string& what) {
        return out.label + " " + quoteText(out.path) + " would write over " + what;
    };
    for (std::size_t i = 0; i < outputs_.size(); ++i) {
        const Named& out = outputs_[i];
        for (const Named& in : inputs_)
            if (sameFile(out.path, in.path)) return message(out, in.what);
        for (std::size_t j = 0; j < i; ++j) {
            const Named& other = outputs_[j];
            if (!out.group.empty() && out.group == other.group) continue;
            if (sameFile(out.path, other.path)) return message(out, other.what);
        }
        // Only a file that is there can be one of the data's files.
        std::error_code ec;
        if (!fs::exists(out.path, ec)) continue;
        for (const Named& folder : folders_) {
            for (fs::recursive_directory_iterator it(folder.path, ec), end; !ec && it != end;
                 it.increment(ec))
                if (std::error_code same; fs::equivalent(out.path, it->path(), same))
                    return message(out, folder.what + " (" + quoteText(it->path().string()) + ")");
            ec.clear();
        }
    }
    return {};
}

std::string RunFiles::unwritable() const {
    for (const Named& out : outputs_)
        if (std::string why = outputTargetProblem(out.path); !why.empty())
            return out.label + ": cannot write " + quoteText(out.path) + ": " + why;
    return {};
}

}  // namespace mx
