#include "park/Tourist.h"
