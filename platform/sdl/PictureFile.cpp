// Picture files checked, then decoded.
#include "platform/sdl/PictureFile.h"

#include <SDL_image.h>

#include "core/scene/PictureCheck.h"

namespace mx {

// Runs the picture check first, so a file that fails it is never decoded; a failed open or decode
// returns null with SDL_image's message in `why`.
SurfacePtr readPictureFile(const std::string& file, int w, int h, std::string& why) {
    SurfacePtr s;
    why = pictureProblem(file);
    if (!why.empty()) return s;
    if (SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb")) {
        s.reset(isSvgFile(file) ? IMG_LoadSizedSVG_RW(rw, w, h) : IMG_Load_RW(rw, 0));
        SDL_RWclose(rw);
    }
    if (!s) why = IMG_GetError();
    return s;
}

}  // namespace mx
