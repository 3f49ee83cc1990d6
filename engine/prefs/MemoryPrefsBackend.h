#pragma once

#include "engine/prefs/PrefsBackend.h"

namespace bd {

// Settings kept in memory only (tests, and the fallback when no file store can be opened).
class MemoryPrefsBackend final : public PrefsBackend {
public:
    MemoryPrefsBackend() = default;
    // Starts with these entries, damaged ones included (tests).
    explicit MemoryPrefsBackend(PrefMap initial) : stored_(std::move(initial)) {}

    PrefMap Load() override { return stored_; }
    bool Commit(const PrefsChanges& changes, const PrefMap& all) override;
    std::string Describe() const override { return "memory"; }

    // What the last commit left stored.
    const PrefMap& Stored() const { return stored_; }
    int CommitCount() const { return commits_; }

private:
    PrefMap stored_;
    int commits_ = 0;
};

} // namespace bd
