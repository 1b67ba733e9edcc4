#pragma once

#include <QtCore/QString>

class CCanvasView;
class CScreenSource;

// The commands that bring pictures, backgrounds, gallery pictures, screen
// captures and phrases onto the card: each runs its dialog and hands what
// was chosen to the canvas.
class CInsertCommands {
public:
    static void Bind(CCanvasView& canvas);

    static void OnInsertPicture(CCanvasView& canvas);
    static void OnSetBackground(CCanvasView& canvas);
    static void OnInsertGalleryPicture(CCanvasView& canvas);
    static void OnInsertScreenCapture(CCanvasView& canvas);
    // The window hidden while the screen is photographed from screen and a
    // part of it marked; shown again however that ends.
    static void OnInsertScreenCapture(CCanvasView& canvas, CScreenSource& screen);
    static void OnInsertPhrase(CCanvasView& canvas);
    // Where the picture file dialogs open: the user's pictures folder.
    static QString PictureFolder();
};
