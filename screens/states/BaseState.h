#pragma once

#include <string>
#include <utility>

namespace bd {

// A state of the application's state stack. Its callbacks run when the host pushes, pauses,
// resumes or removes it; Update once per frame while it is current.
class BaseState {
public:
    explicit BaseState(std::string name) : name(std::move(name)) {}
    virtual ~BaseState() = default;
    BaseState(const BaseState&) = delete;
    BaseState& operator=(const BaseState&) = delete;

    virtual void Update() {}
    virtual void OnEnter() {}
    virtual void OnExit() {}
    virtual void OnPaused() {}
    virtual void OnResume() {}

    // Display and trace name.
    std::string name;
};

} // namespace bd
