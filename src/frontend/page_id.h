#pragma once

enum class PageId {
    Main = 1,
    HQ = 2,
    FreeGame = 3,
    Settings = 4,
    Help = 5,
    Credits = 6,
    Hangar = 7,
    Pilot = 8,
    Launch = 9,  // only ever requested
    Replay = 11,
    Controls = 15,
    SlideShow = 17,
    Exit = 100,  // only ever requested
};
