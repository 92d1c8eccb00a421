// Handler slots: an object and one of its member functions, comparable, null when unset.
// A form assigns its own member functions to the slots of its components.
#pragma once
#include <cstdint>

class TObject {
public:
    virtual ~TObject() = default;
};

template <class... A>
struct TEvent {
    TObject* Self = nullptr;
    void (TObject::*Method)(A...) = nullptr;

    explicit operator bool() const { return Self != nullptr && Method != nullptr; }
    void operator()(A... a) const {
        if (*this) (Self->*Method)(a...);
    }
    bool operator==(const TEvent&) const = default;
};

// Bind(this, &TLensWindow::Timer1Timer): the handler of a class derived from TObject.
template <class T, class... A>
TEvent<A...> Bind(T* self, void (T::*method)(A...)) {
    return {self, static_cast<void (TObject::*)(A...)>(method)};
}

enum TMouseButton { mbLeft, mbRight, mbMiddle };

// Keys and buttons held during a mouse event.
using TShiftState = uint32_t;
inline constexpr TShiftState ssShift = 1, ssCtrl = 2, ssAlt = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32;

struct TPoint {
    int32_t X = 0, Y = 0;
    bool operator==(const TPoint&) const = default;
};

enum TCloseAction { caNone, caHide, caFree };

using TNotifyEvent = TEvent<TObject*>;
using TMouseEvent = TEvent<TObject*, TMouseButton, TShiftState, int32_t, int32_t>;
using TMouseMoveEvent = TEvent<TObject*, TShiftState, int32_t, int32_t>;
using TMouseWheelUpDownEvent = TEvent<TObject*, TShiftState, TPoint, bool&>;
using TCloseEvent = TEvent<TObject*, TCloseAction&>;
