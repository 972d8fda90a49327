#include "app/basTarvik.h"

TarvikState basTarvik;
