// The file watch on Linux's inotify: one descriptor, read without blocking once a frame.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/services/FileWatch.h"

namespace mx {

class InotifyFileWatch final : public FileWatch {
public:
    InotifyFileWatch();
    ~InotifyFileWatch() override;
    InotifyFileWatch(const InotifyFileWatch&) = delete;
    InotifyFileWatch& operator=(const InotifyFileWatch&) = delete;

    bool watchFolder(const std::string& folder, std::string& why) override;
    [[nodiscard]] std::vector<std::string> takeChanges() override;

private:
    int fd_ = -1;
    std::map<int, std::string> folders_;  // watch descriptor -> folder
};

}  // namespace mx
