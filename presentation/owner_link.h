#pragma once

namespace kv {

// A view's link to the project that owns it. Copying settings from one holder to another copies
// the settings, never the owner: a copy starts without one, and an assignment keeps the owner the
// target already had.
template <typename Owner> class OwnerLink {
public:
    OwnerLink() = default;
    OwnerLink(const OwnerLink&) noexcept { }
    OwnerLink& operator=(const OwnerLink&) noexcept { return *this; }
    ~OwnerLink() = default;

    void Set(Owner* owner) noexcept { owner_ = owner; }
    Owner* Get() const noexcept { return owner_; }

private:
    Owner* owner_ = nullptr;
};

} // namespace kv
