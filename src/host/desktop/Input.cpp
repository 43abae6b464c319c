/*
 * Sorts SDL's events by where they belong. The left button and the motion go to mouse_ as points
 * on the stage, keys and text go to the focused field or to the app, and window events suspend,
 * resume or redraw. After each frame, frameEnded tells mouse_ and moves the input method to
 * wherever the focus now is.
 */
#include "host/desktop/Input.h"

#include <SDL.h>

#include <utility>

#include "host/desktop/Window.h"
#include "runtime/App.h"
#include "runtime/device/Device.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

namespace tovra::host {

rt::Point Input::onStage(int x, int y) const {
  return window_.toStage(app_.stage()).apply(rt::Point{static_cast<double>(x), static_cast<double>(y)});
}

void Input::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      app_.close();
      break;
    case SDL_WINDOWEVENT:
      handleWindow(event.window);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (const rt::Point point = onStage(event.button.x, event.button.y);
          event.button.button == SDL_BUTTON_LEFT && window_.visibleArea().contains(point)) {
        mouse_.press(point);
        followFocus();
      }
      break;
    case SDL_MOUSEMOTION:
      mouse_.move(onStage(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      // Taken wherever it happens, even on the border, so that a drag that leaves the visible area
      // still ends.
      if (event.button.button == SDL_BUTTON_LEFT) mouse_.release();
      break;
    case SDL_KEYDOWN:
      handleKey(event.key);
      break;
    case SDL_TEXTINPUT:
      if (rt::TextField* field = app_.stage().focus()) field->type(event.text.text);
      break;
  }
}

void Input::handleWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      setSuspended(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    // A minimised window can come back maximised. Maximising one that was never minimised changes
    // nothing in setSuspended, and only redraws.
    case SDL_WINDOWEVENT_MAXIMIZED:
      setSuspended(false);
      window_.invalidate();
      break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      window_.invalidate();
      break;
  }
}

void Input::setSuspended(bool suspended) {
  // A repeated state ends here, so the app gets suspend and resume strictly in turn.
  if (std::exchange(suspended_, suspended) == suspended) return;
  if (suspended) {
    // Let go first, so that no finger stays down through the suspension.
    mouse_.release();
    app_.suspend();
  } else {
    app_.resume();
  }
}

void Input::handleKey(const SDL_KeyboardEvent& event) {
  const SDL_Keycode key = event.keysym.sym;
  if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
    // Back works even while a field has the focus, and a key held down counts once.
    if (!event.repeat) app_.pressKey(rt::Key::Back);
    return;
  }
  rt::TextField* field = app_.stage().focus();
  const bool control = event.keysym.mod & KMOD_CTRL;
  // A character meant for a field arrives as SDL_TEXTINPUT, so with a focus only the editing keys
  // are handled here.
  if (!field) {
    app_.pressKey(rt::Key::Other);
  } else if (key == SDLK_BACKSPACE) {
    field->backspace();
  } else if (control && key == SDLK_v) {
    field->type(app_.device().clipboard());
  } else if (control && key == SDLK_c) {
    app_.device().setClipboard(field->text());
  }
}

void Input::frameEnded() {
  mouse_.frameEnded();
  followFocus();
}

/// The input method is on only while a field has the focus, with its candidates beside that field.
void Input::followFocus() {
  const rt::TextField* field = app_.stage().focus();
  if (!field) {
    if (SDL_IsTextInputActive()) SDL_StopTextInput();
    return;
  }
  // toStage leads from the window to the stage; its inverse brings the field's bounds back to the
  // window's coordinates, which SDL expects.
  const rt::Rect box = window_.toStage(app_.stage()).inverted().apply(field->globalBounds());
  const SDL_Rect place{static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.width),
                       static_cast<int>(box.height)};
  SDL_SetTextInputRect(&place);
  if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

}  // namespace tovra::host
