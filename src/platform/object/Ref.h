#pragma once
#include <memory>
#include <type_traits>
#include <typeinfo>

namespace pf {

// Shared between an engine object (scene object or component) and every handle to it. The
// engine clears `alive` when the object's destruction completes at the end of a frame.
struct LifeToken {
    bool alive = true;
};

// Base of everything a Ref can point at.
class Trackable {
public:
    Trackable() : token_(std::make_shared<LifeToken>()) {}
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() { token_->alive = false; }

    const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }
    bool isAlive() const { return token_->alive; }

protected:
    void MarkDestroyed() { token_->alive = false; }

private:
    std::shared_ptr<LifeToken> token_;
};

[[noreturn]] void FailEmptyRef(const char* typeName);

// A handle to a scene object or component that reads as empty once its target is destroyed.
// Every reference that can outlive its target is a Ref, so a dangling pointer cannot be used.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target) {
        if (target) token_ = target->lifeToken();
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : ptr_(other.unchecked()), token_(other.token()) {}

    // The target, or nullptr when empty or destroyed.
    T* get() const { return token_ && token_->alive ? ptr_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    bool empty() const { return get() == nullptr; }
    // Dereferencing an empty handle stops the program with a log line: never undefined behaviour.
    T* operator->() const { return checked(); }
    T& operator*() const { return *checked(); }

    void reset() {
        ptr_ = nullptr;
        token_.reset();
    }

    // Equal when both are empty or both point at the same live target.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return static_cast<const void*>(get()) == static_cast<const void*>(other.get());
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* other) const { return get() == other; }

    // A handle of a related type when the target is one, else empty.
    template <class U>
    Ref<U> As() const {
        if constexpr (std::is_convertible_v<T*, U*>) {
            return Ref<U>(static_cast<U*>(get()));
        } else {
            return Ref<U>(dynamic_cast<U*>(get()));
        }
    }

    T* unchecked() const { return ptr_; }
    const std::shared_ptr<LifeToken>& token() const { return token_; }

private:
    T* checked() const {
        T* p = get();
        if (!p) FailEmptyRef(typeid(T).name());
        return p;
    }

    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> token_;
};

}  // namespace pf
