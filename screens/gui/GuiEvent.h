#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace bd {

// An event without arguments: listeners are added and removed by id, and raised in the order added.
class GuiEvent final {
public:
    int Add(std::function<void()> fn) {
        listeners_.emplace_back(++lastId_, std::move(fn));
        return lastId_;
    }
    void Remove(int id) {
        std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
    }
    void Raise() const {
        // A listener may remove itself while it runs.
        const auto copy = listeners_;
        for (const auto& l : copy)
            l.second();
    }
    bool empty() const { return listeners_.empty(); }
    size_t size() const { return listeners_.size(); }

private:
    std::vector<std::pair<int, std::function<void()>>> listeners_;
    int lastId_ = 0;
};

} // namespace bd
