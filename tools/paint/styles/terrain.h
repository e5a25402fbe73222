#pragma once

#include "tools/paint/canvas.h"
#include "tools/paint/random.h"

// The brushwork of a landscape.
namespace paint {

struct MountainInk {
    Color ridge;  // the outline and the folds
    Color slope;
    Color mist;  // what it fades into; clear, and the mountain hides nothing behind it
};

// A peak that fills the box and dissolves towards its foot. With a `wooded` size, small trees stand on its ridge.
void mountain(Canvas& canvas, Box box, const MountainInk& ink, Random& random, double wooded = 0);
void mistBank(Canvas& canvas, Box box, Color color, Random& random);
// `lean` is how far its top is to the right of its foot, in heights.
void pine(Canvas& canvas, Point foot, double height, double lean, Color bark, Color needles, Random& random);
void leafyTree(Canvas& canvas, Point foot, double height, Color bark, Color leaves, Random& random);
void ripples(Canvas& canvas, Box box, Color color, int count, Random& random);

}  // namespace paint
