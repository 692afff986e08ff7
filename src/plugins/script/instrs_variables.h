#pragma once

struct CFrame;

// The instructions that read and write variables and their subscripts. Opcode lists their operands and effects.

void I_PushVar(CFrame& frame);
void I_PushElement(CFrame& frame);
void I_XChar(CFrame& frame);
void I_Store(CFrame& frame);
void I_Inc(CFrame& frame);
void I_Dec(CFrame& frame);
