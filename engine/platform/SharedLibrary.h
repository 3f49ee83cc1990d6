#pragma once

#include <string>

namespace bd {

// A system library opened by its name with its ABI version (as the loader finds it) and kept open
// for the rest of the run, with its functions looked up by name.
class SharedLibrary final {
public:
    // Opens `soname`; false with the reason in `why` when it cannot be opened.
    bool Open(const char* soname, std::string& why);
    // Function `name` into `out`; false when missing, the first missing one's name kept in `why`.
    template <typename F> bool Find(const char* name, F& out, std::string& why) const {
        out = reinterpret_cast<F>(Symbol(name));
        if (!out && why.empty()) why = soname_ + " has no " + name;
        return out != nullptr;
    }
    // Closes the library again (when a needed function was missing).
    void Close();

private:
    void* Symbol(const char* name) const;

    void* handle_ = nullptr;
    std::string soname_;
};

// A library's calls as its opener found them, or why it could not.
template <class Lib> struct LoadedLibrary {
    Lib lib{};
    bool ok = false;
    std::string why;

    // The calls, or null with the reason in `reason`.
    const Lib* Get(std::string* reason) const {
        if (!ok && reason) *reason = why;
        return ok ? &lib : nullptr;
    }
};

} // namespace bd
