#pragma once
// Only a comment names lnk::Banks here: not counted.
int load();
