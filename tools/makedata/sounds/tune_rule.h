#pragma once

#include "tools/makedata/source.h"

// Makes a tracker song from these statements, whose notes are written as ParsePhrase reads them:
//
//     tempo 120
//     riff = <notes>
//     play bass volume 40 pan -30 echo 3 = <notes>
//
// Every `play` is one part, as long as all the others. Its instrument is the sound recipe instruments/<name>.inc, tuned
// to middle C. An echo repeats the part some steps later, softer and on the other side.
DataFiles MakeTune(const Source& source);
