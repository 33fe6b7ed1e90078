// The platform's entry: everything happens in the application object's start-up routine.

#include <windows.h>

#include "win/app/tintara_app.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  tintara::CTintaraApp app;
  return app.Run();
}
