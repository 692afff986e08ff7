#pragma once

#include "tools/compiler/code.h"
#include "tools/compiler/lexer.h"

#include <optional>

// What can be assigned to: a variable, an array's element, or a subscript of either.
struct Place {
    VarAddress variable;
    std::optional<Code> index{};
    std::optional<Code> key{};
};

// What an expression depends on. Each kind includes those before it.
enum class Purity { Constant, ReadsVariables, HasEffects };

// A compiled expression: code that pushes its value, and what is known of it. Its type is Any when only the running
// script can tell, as with an object's property.
struct Expression {
    Code code;
    VMType type = VMType::Void;
    Purity purity = Purity::Constant;
    std::optional<int32_t> number{};  // of an integer that is written out or named
    std::optional<Place> place{};
    std::optional<Code> effect{};  // code that does as much and pushes nothing, where there is such
};

// These build expressions from their parts and check the types. `at` is the token to blame.

Expression LongLiteral(int32_t number);
Expression Load(const Place& place, Purity purity);

// Code that pushes the value for a destination of the given type, to which the machine will convert it.
Code ValueFor(VMType type, const Expression& value, const Token& at);
Code Condition(const Expression& value, const Token& at);

Expression Cast(VMType type, const Expression& value, const Token& at);
Expression Choose(const Expression& condition, const Expression& whenTrue, const Expression& whenFalse,
                  const Token& at);

// The token is the operator. A binary operator with a higher precedence binds more tightly; other tokens have 0.
int Precedence(const Token& token);
Expression Unary(const Token& operation, const Expression& operand);
Expression Binary(const Token& operation, const Expression& left, const Expression& right);

// `=`, or a binary operator's symbol followed by it.
bool IsAssignment(const Token& token);
Expression Assign(const Token& operation, const Expression& target, const Expression& value);

// `++` or `--`, before or after its operand.
enum class Fix { Pre, Post };
Expression Step(const Token& operation, Fix fix, const Expression& target);
