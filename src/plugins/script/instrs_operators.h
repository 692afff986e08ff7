#pragma once

struct CFrame;

// The instructions that compute with the values on the stack. Opcode lists their operands and effects.

void I_Not(CFrame& frame);
void I_Neg(CFrame& frame);

void PFunction_IAdd(CFrame& frame);
void PFunction_ISub(CFrame& frame);
void I_Mul(CFrame& frame);
void I_Div(CFrame& frame);
void I_Mod(CFrame& frame);

void I_And(CFrame& frame);
void I_Or(CFrame& frame);
void I_Xor(CFrame& frame);
void Shl(CFrame& frame);
void Shr(CFrame& frame);
void LAnd(CFrame& frame);
void LOr(CFrame& frame);

void I_Less(CFrame& frame);
void I_Greater(CFrame& frame);
void I_LessEqual(CFrame& frame);
void I_GreaterEqual(CFrame& frame);
void I_Equal(CFrame& frame);
void I_NotEqual(CFrame& frame);
void I_Case(CFrame& frame);
void I_CaseRange(CFrame& frame);
