#pragma once
// subKeptName: the routine below.
void keptRoutine();
// fnkLostNameLonger is a longer name of another routine.
void otherRoutine();
