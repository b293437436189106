/*
 * Each call asks SDL afresh whether video is up, then uses the clipboard or kept_; copy() fills
 * kept_ either way.
 */
#include "platform/pasteboard.h"

#include <SDL.h>

namespace hm {
namespace {

bool systemClipboard() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

void Pasteboard::copy(const std::string& text) {
  kept_ = text;
  if (systemClipboard()) SDL_SetClipboardText(text.c_str());
}

std::string Pasteboard::text() const {
  if (!systemClipboard()) return kept_;
  char* copied = SDL_GetClipboardText();
  std::string text = copied ? copied : "";
  SDL_free(copied);
  return text;
}

}  // namespace hm
