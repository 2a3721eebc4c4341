// Shared parts of the fuzz targets: a scratch folder per process, a data folder packed into one
// input, and the run of a few frames of whatever loaded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace mx::fuzz {

/// The fuzz entry points; each takes any bytes and must never crash, hang or leak.
int sceneData(const std::uint8_t* data, std::size_t size);
int inputScript(const std::uint8_t* data, std::size_t size);
int settingsDb(const std::uint8_t* data, std::size_t size);

/// Frames a fuzz input plays of what loaded.
inline constexpr int kFuzzFrames = 6;

/// A folder of this process under the system's temporary folder, emptied on each call.
std::filesystem::path freshScratch(const std::string& name);

/// Unpacks a data folder written as sections, each a line "=== relative/path" followed by the
/// file's text up to the next such line. Only paths under scenes/ and assets/ made of letters,
/// digits, '_', '-', '.' and '/' (no "..", at most 100 characters) are written; the others are
/// skipped. Returns the number of files written.
int unpackDataFolder(std::string_view packed, const std::filesystem::path& root);

/// The repository's bundled data (the game's scenes and assets).
std::string bundledRoot();

}  // namespace mx::fuzz

#ifdef MX_FUZZ_MAIN
#define MX_FUZZ_ENTRY(fn)                                                               \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
        return mx::fuzz::fn(data, size);                                                \
    }
#else
#define MX_FUZZ_ENTRY(fn)
#endif
