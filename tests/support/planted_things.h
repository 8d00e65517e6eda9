// Things planted at a data file's name in place of the file: nothing at all,
// a pipe, a unix socket, a folder, or a link to a plain copy elsewhere; what
// the game says when it cannot read one; and the file kept, to be put back.
#pragma once
#include "support/game_fixture.h"
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

enum class Planted { NOTHING, PIPE, SOCKET, FOLDER, LINK };

inline const char* planted_name(Planted thing) {
    switch (thing) {
    case Planted::NOTHING: return "nothing";
    case Planted::PIPE: return "a pipe";
    case Planted::SOCKET: return "a unix socket";
    case Planted::FOLDER: return "a folder";
    default: return "a link to a plain copy";
    }
}

// A unix socket bound at path and closed again: the socket file stays.
inline bool bind_socket_file(const std::string& path) {
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return false;
    bool bound = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return bound;
}

// The thing at path in place of whatever stood there; false when it could
// not be made. A link leads to `copy`, which must hold a plain file.
inline bool plant(Planted thing, const std::string& path, const std::string& copy = "") {
    std::error_code e;
    std::filesystem::remove(path, e);
    switch (thing) {
    case Planted::NOTHING: return !std::filesystem::exists(std::filesystem::symlink_status(path));
    case Planted::PIPE: return mkfifo(path.c_str(), 0644) == 0;
    case Planted::SOCKET: return bind_socket_file(path);
    case Planted::FOLDER: return std::filesystem::create_directory(path, e);
    default:
        std::filesystem::create_symlink(copy, path, e);
        return !e;
    }
}

// The line the game prints when the thing stands at the name it reads;
// nothing for a link to a plain file. Opening a socket fails by itself (no
// such device); the rest open and are then found not to be plain files.
inline std::string unreadable_said(const std::string& name, Planted thing) {
    if (thing == Planted::LINK) return "";
    std::string reason = thing == Planted::NOTHING  ? std::strerror(ENOENT)
                         : thing == Planted::SOCKET ? std::strerror(ENXIO)
                                                    : "not a plain file";
    return "cannot read " + name + ": " + reason + "\n";
}

// A data file kept as it is now and put back, as a plain file, when the
// scope ends, whatever has been planted there meanwhile.
struct KeptFile {
    std::string path, content;
    explicit KeptFile(const std::string& p) : path(p), content(read_text(p)) {}
    ~KeptFile() {
        std::error_code e;
        std::filesystem::remove(path, e);
        write_text(path, content);
    }
    KeptFile(const KeptFile&) = delete;
    KeptFile& operator=(const KeptFile&) = delete;
};
