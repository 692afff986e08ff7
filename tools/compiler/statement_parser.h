#pragma once

#include "tools/compiler/code.h"

class Scope;
class TokenStream;

// Defines the constants or variables of a declaration, and returns the code that gives local ones their first values.
Code ParseDeclaration(TokenStream& tokens, Scope& scope);

// From the opening brace to the closing one. The scope holds the parameters.
Code ParseFunctionBody(TokenStream& tokens, Scope& scope, VMType returnType);
