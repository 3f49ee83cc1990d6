/*
 * Keeps one dlopen handle; while it is null, a symbol lookup answers null and closing does
 * nothing, so both may follow an open that failed.
 */
#include "engine/platform/SharedLibrary.h"

#include <dlfcn.h>

namespace bd {

bool SharedLibrary::Open(const char* soname, std::string& why) {
    soname_ = soname;
    handle_ = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (handle_) return true;
    const char* e = dlerror();
    why = std::string("cannot open ") + soname + ": " + (e ? e : "unknown error");
    return false;
}

void SharedLibrary::Close() {
    if (handle_) dlclose(handle_);
    handle_ = nullptr;
}

void* SharedLibrary::Symbol(const char* name) const {
    return handle_ ? dlsym(handle_, name) : nullptr;
}

} // namespace bd
