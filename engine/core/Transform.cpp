#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace bd {

static Vec3 ToEuler(const Quat& q) {
    // Inverse of Quat::Euler (z, then x, then y).
    float sinx = 2 * (q.w * q.x - q.y * q.z);
    sinx = math::Clamp(sinx, -1.0f, 1.0f);
    float x = std::asin(sinx);
    float y = std::atan2(2 * (q.w * q.y + q.x * q.z), 1 - 2 * (q.x * q.x + q.y * q.y));
    float z = std::atan2(2 * (q.w * q.z + q.x * q.y), 1 - 2 * (q.x * q.x + q.z * q.z));
    auto wrap = [](float d) { return d < 0 ? d + 360.0f : d; };
    return {wrap(x * kRad2Deg), wrap(y * kRad2Deg), wrap(z * kRad2Deg)};
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

Transform* Transform::Find(std::string_view childName) const {
    for (Transform* c : children_)
        if (c->owner_->name == childName) return c;
    return nullptr;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return t;
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::RemoveChild(Transform* child) {
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(this)) return; // would make a cycle
    Vec3 wp = position();
    Quat wr = rotation();
    Vec3 ws = lossyScale();
    bool wasActive = owner_->activeInHierarchy();
    if (parent_) parent_->RemoveChild(this);
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    owner_->ForgetActive();
    MarkDirty();
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::One();
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        SetLocalScale({div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)});
    }
    if (wasActive != owner_->activeInHierarchy()) owner_->RefreshActiveState();
}

void Transform::DetachChildren() {
    auto kids = children_;
    for (Transform* c : kids)
        c->SetParent(nullptr, true);
}

void Transform::MarkStale() {
    // The children of a stale transform are stale too: a child makes none of its world values
    // without its parent's, which makes the parent's; a child that joins is made stale.
    ++changes_;
    dirty_ = true;
    rotationDirty_ = true;
    inverseDirty_ = true;
    for (Transform* c : children_)
        c->MarkDirty();
}

Vec3 Transform::localEulerAngles() const {
    return ToEuler(localRotation_);
}
void Transform::SetLocalEulerAngles(Vec3 e) {
    SetLocalRotation(Quat::Euler(e.x, e.y, e.z));
}

// The matrices below come out exactly as Mat4::TRS and Mat4::operator* make them for finite
// values: those sum four products from zero, and the products left out here are zeros (of either
// sign), which change no such sum; the "0.0f +" and "+ 0.0f" keep the sign of a zero result the
// same. World matrices are affine: their last row is always 0, 0, 0, 1.

// Mat4::TRS(t, q, s).
static void MakeTRS(Mat4& r, Vec3 t, const Quat& q, Vec3 s) {
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    const float s3[3] = {s.x, s.y, s.z};
    if (std::bit_cast<uint32_t>(x) == 0 && std::bit_cast<uint32_t>(y) == 0 &&
        std::bit_cast<uint32_t>(z) == 0 && std::bit_cast<uint32_t>(w) == std::bit_cast<uint32_t>(1.0f)) {
        // The unturned rotation (a ball's root, most objects): its terms are exactly 1 on the
        // diagonal and +0 elsewhere, so only position and scale remain.
        for (int col = 0; col < 3; ++col) {
            const float zero = 0.0f * s3[col] + 0.0f;
            for (int row = 0; row < 3; ++row)
                r.at(row, col) = row == col ? s3[col] + 0.0f : zero;
        }
    } else {
        const float rot[3][3] = {{1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)},
                                 {2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)},
                                 {2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)}};
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col)
                r.at(row, col) = rot[row][col] * s3[col] + 0.0f;
    }
    r.at(0, 3) = t.x + 0.0f;
    r.at(1, 3) = t.y + 0.0f;
    r.at(2, 3) = t.z + 0.0f;
    r.at(3, 0) = 0;
    r.at(3, 1) = 0;
    r.at(3, 2) = 0;
    r.at(3, 3) = 1;
}

// p * l for affine p and l.
static void MultiplyAffine(Mat4& r, const Mat4& p, const Mat4& l) {
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col)
            r.at(row, col) = ((0.0f + p.at(row, 0) * l.at(0, col)) + p.at(row, 1) * l.at(1, col)) +
                             p.at(row, 2) * l.at(2, col);
        r.at(row, 3) =
            (((0.0f + p.at(row, 0) * l.at(0, 3)) + p.at(row, 1) * l.at(1, 3)) + p.at(row, 2) * l.at(2, 3)) +
            p.at(row, 3);
    }
    r.at(3, 0) = 0;
    r.at(3, 1) = 0;
    r.at(3, 2) = 0;
    r.at(3, 3) = 1;
}

static bool Unturned(const Quat& q) {
    return std::bit_cast<uint32_t>(q.x) == 0 && std::bit_cast<uint32_t>(q.y) == 0 &&
           std::bit_cast<uint32_t>(q.z) == 0 && std::bit_cast<uint32_t>(q.w) == std::bit_cast<uint32_t>(1.0f);
}

// True when all six values are finite.
static bool Finite(Vec3 a, Vec3 b) {
    const float probe =
        ((a.x - a.x) + (a.y - a.y)) + ((a.z - a.z) + (b.x - b.x)) + ((b.y - b.y) + (b.z - b.z));
    return probe == 0.0f;
}

static bool IsAligned(const Mat4& m) {
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const float v = m.at(row, col);
            if (row == col ? !std::isfinite(v) : (std::bit_cast<uint32_t>(v) & 0x7fffffffu) != 0)
                return false;
        }
    return true;
}

const Mat4& Transform::MakeWorld() const {
    if (dirty_) {
        if (parent_) {
            const Mat4& p = parent_->localToWorldMatrix();
            if (parent_->aligned_ && Unturned(localRotation_) && Finite(localPosition_, localScale_)) {
                // MultiplyAffine(p, MakeTRS(...)) with the terms that are zeros left out: each sum
                // starts from "0.0f +", a finite value times a zero is a zero, and adding a zero
                // changes no sum that starts so. The off-diagonal sums are all zeros: +0.
                const float d0 = 0.0f + p.at(0, 0) * (localScale_.x + 0.0f);
                const float d1 = 0.0f + p.at(1, 1) * (localScale_.y + 0.0f);
                const float d2 = 0.0f + p.at(2, 2) * (localScale_.z + 0.0f);
                const float t0 = (0.0f + p.at(0, 0) * (localPosition_.x + 0.0f)) + p.at(0, 3);
                const float t1 = (0.0f + p.at(1, 1) * (localPosition_.y + 0.0f)) + p.at(1, 3);
                const float t2 = (0.0f + p.at(2, 2) * (localPosition_.z + 0.0f)) + p.at(2, 3);
                world_ = Mat4{{d0, 0, 0, 0, 0, d1, 0, 0, 0, 0, d2, 0, t0, t1, t2, 1}};
                aligned_ = std::isfinite(d0) && std::isfinite(d1) && std::isfinite(d2);
            } else {
                Mat4 local;
                MakeTRS(local, localPosition_, localRotation_, localScale_);
                MultiplyAffine(world_, p, local);
                aligned_ = IsAligned(world_);
            }
        } else {
            MakeTRS(world_, localPosition_, localRotation_, localScale_);
            aligned_ = IsAligned(world_);
        }
        dirty_ = false;
    }
    return world_;
}

const Mat4& Transform::MakeInverse() const {
    const Mat4& world = localToWorldMatrix();
    if (inverseDirty_) {
        worldInverse_ = world.Inverse();
        inverseDirty_ = false;
    }
    return worldInverse_;
}

Vec3 Transform::WorkOutPosition() const {
    // The last column of the world matrix, made from the parent's without making this one.
    const Vec3 t{localPosition_.x + 0.0f, localPosition_.y + 0.0f, localPosition_.z + 0.0f};
    if (!parent_) return t;
    const Mat4& p = parent_->localToWorldMatrix();
    auto row = [&](int r) {
        return (((0.0f + p.at(r, 0) * t.x) + p.at(r, 1) * t.y) + p.at(r, 2) * t.z) + p.at(r, 3);
    };
    return {row(0), row(1), row(2)};
}

Quat Transform::rotation() const {
    if (rotationDirty_) {
        worldRotation_ = parent_ ? (parent_->rotation() * localRotation_).Normalized() : localRotation_;
        rotationDirty_ = false;
    }
    return worldRotation_;
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (Transform* p = parent_; p; p = p->parent_)
        s = Vec3::Scale(s, p->localScale_);
    return s;
}

void Transform::SetRotation(Quat q) {
    if (parent_)
        SetLocalRotation((parent_->rotation().Inverse() * q).Normalized());
    else
        SetLocalRotation(q);
}

Vec3 Transform::eulerAngles() const {
    return ToEuler(rotation());
}
void Transform::SetEulerAngles(Vec3 e) {
    SetRotation(Quat::Euler(e.x, e.y, e.z));
}

void Transform::Rotate(Vec3 e) {
    SetLocalRotation((localRotation_ * Quat::Euler(e.x, e.y, e.z)).Normalized());
}

} // namespace bd
