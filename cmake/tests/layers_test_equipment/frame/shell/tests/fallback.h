#pragma once
// Test equipment of the shell (may be included by the shell's tests only).
