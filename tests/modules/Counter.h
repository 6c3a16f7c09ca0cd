#pragma once

/// Adds to the module's own total, and gives the sum.
int Count(int amount);
