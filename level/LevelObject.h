#pragma once

namespace bd {

// A scripted object the classic level drives once per frame until it reports that it is done;
// the level then clears it and drops it.
class LevelObject {
public:
    LevelObject() = default;
    virtual ~LevelObject() = default;
    LevelObject(const LevelObject&) = delete;
    LevelObject& operator=(const LevelObject&) = delete;

    // One frame.
    virtual void Advance() = 0;
    virtual bool IsDone() const = 0;
    // Removes what the object shows; called once, after IsDone answered true.
    virtual void Clear() = 0;
};

} // namespace bd
