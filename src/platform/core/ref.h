// Safe references to scene objects and components: they read as missing once the target is gone.
#pragma once

#include <memory>

namespace longshot {

// Base of everything a Ref can point at. The shared life token outlives the target and is
// cleared by the target's destructor, so a Ref never dangles.
class Trackable {
public:
    Trackable() : life_(std::make_shared<Trackable*>(this)) {}
    Trackable(const Trackable&) : Trackable() {}
    Trackable& operator=(const Trackable&) { return *this; }
    virtual ~Trackable() { *life_ = nullptr; }

    const std::shared_ptr<Trackable*>& lifeToken() const { return life_; }

private:
    std::shared_ptr<Trackable*> life_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : life_(target ? target->lifeToken() : nullptr) {}

    T* get() const { return life_ && *life_ ? static_cast<T*>(*life_) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    std::shared_ptr<Trackable*> life_;
};

}  // namespace longshot
