#pragma once

#include <string>

#include "platform/resource_file/resource_file.h"

// A small resource bundle for tests: texts in Spanish and English, windows
// with and without a rectangle, a button of the same number in two
// dialogs, a bitmap and an icon.
namespace svl::testing {

// The smallest bytes a picture needs: the PNG signature and a header's
// first bytes.
inline const std::string kSamplePng("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);

inline ResourceBundle SampleBundle() {
    ResourceBundle bundle;
    bundle.texts["es"][{ResType::kString, 15546}] =
        "No hay procesadores de traducción disponibles.";
    bundle.texts["es"][{ResType::kWorkWindow, 256}] = "Cargando...";
    bundle.texts["en"][{ResType::kString, 15546}] = "No translation processors are available.";
    bundle.texts["en"][{ResType::kWorkWindow, 256}] = "Loading...";
    bundle.windows[{ResType::kWorkWindow, 256}] = {-5, 6, 320, 200};
    bundle.windows[{ResType::kModalDialog, 290}] = {};
    bundle.windows[{ResType::kModalDialog, 291}] = {};
    // The same control number in two dialogs: two controls.
    const ResId ok{ResType::kPushButton, 1};
    bundle.texts["es"][ok.In({ResType::kModalDialog, 290})] = "Aceptar";
    bundle.texts["en"][ok.In({ResType::kModalDialog, 290})] = "OK";
    bundle.texts["es"][ok.In({ResType::kModalDialog, 291})] = "Cerrar";
    bundle.texts["en"][ok.In({ResType::kModalDialog, 291})] = "Close";
    bundle.windows[ok.In({ResType::kModalDialog, 290})] = {6, 6, 80, 26};
    bundle.windows[ok.In({ResType::kModalDialog, 291})] = {12, 40, 90, 26};
    bundle.images[{ResType::kBitmap, 257}] = kSamplePng;
    bundle.images[{ResType::kIcon, 256}] = kSamplePng + std::string("\1\2\3", 3);
    return bundle;
}

} // namespace svl::testing
