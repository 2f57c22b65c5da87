/*
 * Fits the camera at Start and remembers no size, unlike AspectRatio.
 */
#include "presentation/aspect_ratio_lock.h"

#include "presentation/aspect_ratio.h"

void AspectRatioLock::Start() { AspectRatio::FitCamera(*this); }
