/*
 * Feeds the queue with SDL's events and with messages from other programs. When nothing posted is
 * left, Peek calls CollectInput, which drains SDL's events through OnEvent and then takes at most
 * one datagram. Keys and the mouse become posted messages, while focus and repainting go straight
 * to the window. Events without a counterpart are dropped.
 */
#include "host/sdl/sdl_messages.h"

#include "host/sdl/instance_socket.h"
#include "host/sdl/sdl_window.h"

namespace {

// By their place on the keyboard, since some layouts reach the digits only with Shift.
constexpr struct {
    SDL_Scancode place;
    int32_t virtualKey;
} KeysByPlace[] = {
    {SDL_SCANCODE_LEFT, KeyLeft},           {SDL_SCANCODE_RIGHT, KeyRight},  {SDL_SCANCODE_UP, KeyUp},
    {SDL_SCANCODE_DOWN, KeyDown},           {SDL_SCANCODE_RETURN, KeyEnter}, {SDL_SCANCODE_KP_ENTER, KeyEnter},
    {SDL_SCANCODE_1, KeyButton1},           {SDL_SCANCODE_2, KeyButton2},    {SDL_SCANCODE_3, KeyButton3},
    {SDL_SCANCODE_4, KeyButton4},           {SDL_SCANCODE_SPACE, KeySpace},  {SDL_SCANCODE_ESCAPE, KeyEscape},
    {SDL_SCANCODE_BACKSPACE, KeyBackspace},
};

// The place on the keyboard decides first, and the key's symbol only if the table has no entry. So
// C gives 'A' + 2 = 67, whatever place the layout puts it in.
std::optional<int32_t> VirtualKeyOf(const SDL_Keysym& key)
{
    for (const auto& entry : KeysByPlace) {
        if (entry.place == key.scancode)
            return entry.virtualKey;
    }
    // This has to come before the letters, or R would give its ASCII code.
    if (key.sym == SDLK_r)
        return KeyButton5;
    if (key.sym >= SDLK_a && key.sym <= SDLK_z)
        return 'A' + (key.sym - SDLK_a);
    // SDL's codes for the digits are their ASCII codes already.
    if (key.sym >= SDLK_0 && key.sym <= SDLK_9)
        return key.sym;
    return std::nullopt;
}

}  // namespace

void SdlMessages::CollectInput()
{
    for (SDL_Event event; SDL_PollEvent(&event);)
        OnEvent(event);
    // Further datagrams stay in the socket until the queue runs empty again.
    if (const std::optional<Message> message = socket.Receive())
        Post(*message);
}

// A datagram doesn't end the wait: the next timer is never far.
void SdlMessages::WaitForInput(int32_t milliseconds)
{
    // With a null event SDL leaves what arrived in its own queue, where CollectInput finds it on
    // the next round.
    SDL_WaitEventTimeout(nullptr, milliseconds);
}

void SdlMessages::OnEvent(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT: Post({MessageId::Close}); break;
    case SDL_WINDOWEVENT: OnWindowEvent(event.window); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: OnKey(event.key); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            const bool down = event.button.state == SDL_PRESSED;
            PostStylus(down ? MessageId::StylusDown : MessageId::StylusUp, event.button.x, event.button.y);
        }
        break;
    case SDL_MOUSEMOTION:
        // The state holds the buttons that are down during the move, so plain hovering posts
        // nothing.
        if (event.motion.state & SDL_BUTTON_LMASK)
            PostStylus(MessageId::StylusMove, event.motion.x, event.motion.y);
        break;
    }
}

// The panel keeps its picture, so an uncovered window is repainted from it, even while the game is suspended.
void SdlMessages::OnWindowEvent(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: window.SetFocused(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: window.SetFocused(false); break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: window.Repaint(); break;
    }
}

void SdlMessages::OnKey(const SDL_KeyboardEvent& event)
{
    if (const std::optional<int32_t> key = VirtualKeyOf(event.keysym)) {
        const MessageId id = event.state == SDL_PRESSED ? MessageId::KeyDown : MessageId::KeyUp;
        // A held key sends more KeyDown messages, and this bit is what tells them from the first
        // press.
        Post({id, static_cast<uint32_t>(*key), event.repeat ? KeyRepeatBit : 0});
    }
}

void SdlMessages::PostStylus(MessageId id, int32_t x, int32_t y)
{
    // The mouse is reported in the window's coordinates, so it is converted before packing.
    // PackPoint puts x in the low half: (100, 2) becomes 0x00020064.
    const SDL_Point point = window.ToPanel(x, y);
    Post({id, 0, PackPoint(point.x, point.y)});
}
