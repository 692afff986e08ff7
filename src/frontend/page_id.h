/*
 * Numbers the places the front end can show or be asked to go to, slide show included.
 */
#pragma once

enum PageId {
    PAGE_MAIN = 1,
    PAGE_HQ = 2,
    PAGE_FREEGAME = 3,
    PAGE_SETTINGS = 4,
    PAGE_HELP = 5,
    PAGE_CREDITS = 6,
    PAGE_HANGAR = 7,
    PAGE_PILOT = 8,
    PAGE_LAUNCH = 9,  // only ever requested
    PAGE_REPLAY = 11,
    PAGE_CONTROLS = 15,
    PAGE_SLIDESHOW = 17,
    PAGE_EXIT = 100,  // only ever requested
};
