#pragma once

#include "engine/core/Math.h"

#include <cstring>
#include <string_view>
#include <vector>

namespace bd {

class GameObject;

// Position, rotation and scale of a game object relative to its parent.
class alignas(64) Transform final {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return owner_; }
    Transform* parent() const { return parent_; }
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // First direct child with this name, or null.
    Transform* Find(std::string_view childName) const;
    Transform* root();

    // Re-parents; keeps the world placement when `worldPositionStays`, else the local values.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    void DetachChildren();
    bool IsChildOf(const Transform* other) const;
    int GetSiblingIndex() const;

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalPosition(Vec3 p) {
        if (Same(p, localPosition_)) return;
        localPosition_ = p;
        MarkDirty();
    }
    void SetLocalRotation(Quat q) {
        if (Same(q, localRotation_)) return;
        localRotation_ = q;
        MarkDirty();
    }
    void SetLocalScale(Vec3 s) {
        if (Same(s, localScale_)) return;
        localScale_ = s;
        MarkDirty();
    }
    Vec3 localEulerAngles() const;
    void SetLocalEulerAngles(Vec3 e);

    Vec3 position() const {
        // A made matrix holds it in its last column: both ways of making the matrix sum these
        // terms in this order.
        return dirty_ ? WorkOutPosition() : Vec3{world_.at(0, 3), world_.at(1, 3), world_.at(2, 3)};
    }
    Quat rotation() const;
    Vec3 lossyScale() const;
    void SetPosition(Vec3 p) {
        SetLocalPosition(parent_ ? parent_->worldToLocalMatrix().MultiplyPoint(p) : p);
    }
    void SetRotation(Quat q);
    Vec3 eulerAngles() const;
    void SetEulerAngles(Vec3 e);

    Vec3 right() const { return rotation() * Vec3::Right(); }
    Vec3 up() const { return rotation() * Vec3::Up(); }
    Vec3 forward() const { return rotation() * Vec3::Forward(); }
    void SetUp(Vec3 dir) { SetRotation(Quat::FromToRotation(Vec3::Up(), dir)); }
    void SetRight(Vec3 dir) { SetRotation(Quat::FromToRotation(Vec3::Right(), dir)); }

    void Translate(Vec3 delta) { SetPosition(position() + delta); }
    void Rotate(Vec3 eulerDegrees);

    // Counts the changes of the world placement (this transform's or a parent's); equal counts mean
    // the world matrix did not change in between.
    uint32_t changeCount() const { return changes_; }

    const Mat4& localToWorldMatrix() const { return dirty_ ? MakeWorld() : world_; }
    const Mat4& worldToLocalMatrix() const { return dirty_ || inverseDirty_ ? MakeInverse() : worldInverse_; }
    Vec3 TransformPoint(Vec3 p) const { return localToWorldMatrix().MultiplyPoint(p); }
    Vec3 InverseTransformPoint(Vec3 p) const { return worldToLocalMatrix().MultiplyPoint(p); }
    Vec3 TransformDirection(Vec3 d) const { return rotation() * d; }
    Vec3 InverseTransformDirection(Vec3 d) const { return rotation().Inverse() * d; }

private:
    friend class GameObject;
    friend class World;
    void MarkDirty() {
        // A transform that is all stale counted its change when it went stale: nothing read it since.
        if (!AllStale()) MarkStale();
    }
    void MarkStale();
    const Mat4& MakeWorld() const;
    Vec3 WorkOutPosition() const;
    const Mat4& MakeInverse() const;
    // The same bits: setting them again changes nothing.
    static bool Same(Vec3 a, Vec3 b) { return std::memcmp(&a, &b, sizeof a) == 0; }
    static bool Same(const Quat& a, const Quat& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
    // Every world value is to be made again.
    bool AllStale() const { return dirty_ && rotationDirty_ && inverseDirty_; }
    void RemoveChild(Transform* child);

    // What a frame's moves touch comes first, in one cache line: the family, the local values and
    // the flags; the world values made from them follow.
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{};
    mutable bool dirty_ = true;
    mutable bool rotationDirty_ = true;
    mutable bool inverseDirty_ = true;
    // The world matrix (when made) turns nothing: its upper 3x3 is zero off the diagonal, and its
    // diagonal is finite.
    mutable bool aligned_ = false;
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
    GameObject* owner_;
    uint32_t changes_ = 0;
    // World values, each made on first use after a change of this transform or a parent: the
    // matrix, the rotation, and the inverse of the matrix. The position comes from the parent's
    // matrix without this one.
    mutable Mat4 world_;
    mutable Quat worldRotation_;
    mutable Mat4 worldInverse_;
};

} // namespace bd
