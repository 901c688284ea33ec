#pragma once

// A fresh folder of the test's own under the system's temporary folder,
// removed with everything in it at the end; and, where this user may mount
// file systems, a small tmpfs mounted on a folder of it.
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace orvanta::files {

class TScratchFolder {
public:
    TScratchFolder() {
        path_ = std::filesystem::temp_directory_path() / ("orvanta_files_test." + std::to_string(::getpid()));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TScratchFolder() {
        if (mounted_) ::umount2(Mount().c_str(), MNT_DETACH);
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TScratchFolder(const TScratchFolder&) = delete;
    TScratchFolder& operator=(const TScratchFolder&) = delete;

    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

    // Mounts a tmpfs of `sizeKiB` on the folder "mount"; false where this
    // user may not mount.
    bool MountTmpfs(int sizeKiB) {
        std::filesystem::create_directories(Mount());
        const std::string options = "size=" + std::to_string(sizeKiB) + "k,mode=0755";
        mounted_ = ::mount("tmpfs", Mount().c_str(), "tmpfs", 0, options.c_str()) == 0;
        return mounted_;
    }
    // The mounted tmpfs made read-only.
    bool RemountReadOnly() { return ::mount("tmpfs", Mount().c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0; }
    std::string Mount() const { return (path_ / "mount").string(); }

private:
    std::filesystem::path path_;
    bool mounted_ = false;
};

inline std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void Put(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// The names in a folder.
inline std::set<std::string> Names(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

}  // namespace orvanta::files
