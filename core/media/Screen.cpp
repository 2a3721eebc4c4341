// The headless capture, picture file names and the data folder's file writing.
#include "core/media/Screen.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "core/services/OutputFile.h"
#include "core/services/Platform.h"

namespace mx {

namespace fs = std::filesystem;

// Supplies a plain one-colour frame where there is no front end, names picture files by local time
// and writes files. writeDataFile() goes through a temporary file and a rename, while
// saveScreenshot() captures, encodes and hands the bytes to writeOutputFile(), stopping at the
// first step that fails. Failures are reported through `error`, not thrown by this code itself.
Picture HeadlessScreen::capture() {
    ++captures;
    Picture p;
    p.width = viewWidth > 0 ? viewWidth : 0;
    p.height = viewHeight > 0 ? viewHeight : 0;
    // Each factor is widened before multiplying, so a large view does not overflow int. The
    // default 1920 by 1080 takes 8,294,400 bytes.
    p.rgba.resize(static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height) * 4);
    for (std::size_t i = 0; i < p.rgba.size(); i += 4) {
        p.rgba[i] = red;
        p.rgba[i + 1] = green;
        p.rgba[i + 2] = blue;
        p.rgba[i + 3] = 255;
    }
    return p;
}

std::string pictureFileName(const LocalDateTime& t) {
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d-%02d%02d%02d.png", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
    return text;
}

std::string writeDataFile(const std::string& folder, const std::string& name,
                          const std::vector<std::uint8_t>& bytes, std::string& error) {
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
        name.find('\\') != std::string::npos || name.find('\0') != std::string::npos) {
        error = "not a plain file name: \"" + name + "\"";
        return {};
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        error = "cannot create the folder \"" + folder + "\": " + ec.message();
        return {};
    }
    const fs::path target = fs::path(folder) / name;
    // The temporary file sits in the same folder as the target, so the rename stays within one
    // file system and needs no copying.
    const fs::path part = fs::path(folder) / ("." + name + ".part");
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        // Closed before the test because closing flushes the last buffered bytes, and a full disk
        // may show up only then.
        out.close();
        if (!out) {
            fs::remove(part, ec);
            error = "cannot write \"" + target.string() + "\"";
            return {};
        }
    }
    fs::rename(part, target, ec);
    if (ec) {
        fs::remove(part, ec);
        error = "cannot write \"" + target.string() + "\"";
        return {};
    }
    // Absolute, so that an address made of it (file://...) names the file wherever it goes.
    const fs::path whole = fs::absolute(target, ec);
    // The file is already in place here, so failing to make the path absolute falls back to the
    // path as built and is not reported as an error.
    return ec ? target.string() : whole.lexically_normal().string();
}

bool saveScreenshot(Screen& screen, ImageEncoder& encoder, const std::string& path,
                    std::string& error) {
    const Picture picture = screen.capture();
    if (picture.empty()) {
        error = "nothing to capture";
        return false;
    }
    const std::vector<std::uint8_t> png = encoder.encodePng(picture, false);
    if (png.empty()) {
        error = "the picture could not be encoded as PNG";
        return false;
    }
    // An empty string means success, so this also clears an old message in `error`.
    error = writeOutputFile(path, std::string(png.begin(), png.end()));
    return error.empty();
}

}  // namespace mx
