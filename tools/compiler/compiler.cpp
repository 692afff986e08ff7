/*
 * Turns a script and its includes into a module in two passes. DeclareFile reads tokens and enters
 * globals and function signatures into one shared scope, setting each body aside as a position in
 * its token stream; Compile then parses the bodies against the finished scope and writes the
 * module. It must therefore run after the declarations have been read.
 */
#include "tools/compiler/compiler.h"

#include "plugins/script/module_format.h"
#include "tools/compiler/scope.h"
#include "tools/compiler/statement_parser.h"
#include "tools/compiler/token_stream.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using Path = std::filesystem::path;

// Reads every file's declarations first and compiles the functions' bodies afterwards, so that a body may use what is
// declared below it, or in the file that includes it.
class ModuleCompiler {
public:
    // False when the file cannot be read. A file that was read before is passed over.
    bool DeclareFile(const Path& path)
    {
        // Normalized so that "a/../b" and "b" count as one file.
        const std::string name = path.lexically_normal().string();
        if (files.contains(name))
            return true;
        std::ifstream file(path, std::ios::binary);
        if (!file || !std::filesystem::is_regular_file(path))
            return false;

        std::ostringstream source;
        source << file.rdbuf();
        // The file is entered before its declarations are read, so files that include each other
        // do not go round for ever.
        TokenStream tokens(files[name] = Tokenize(source.str(), name));
        while (tokens.Peek().kind != TokenKind::End)
            Declare(tokens);
        return true;
    }

    Bytes Compile(const std::string& name)
    {
        for (const Body& body : bodies)
            CompileBody(body);
        module.name = name;
        return WriteModule(module);
    }

private:
    struct Body {
        int slot;
        const Token* name;
        std::vector<Token> parameterNames;
        TokenStream tokens;
    };

    // A function is told from a variable by its third token, as in `long f (`; `extern` needs no
    // such look ahead.
    void Declare(TokenStream& tokens)
    {
        if (tokens.Accept("include"))
            Include(tokens);
        else if (tokens.Peek().Is("extern") || tokens.Peek(2).Is("("))
            DeclareFunction(tokens);
        else
            ParseDeclaration(tokens, globals);
    }

    void Include(TokenStream& tokens)
    {
        const Token& name = tokens.Expect(TokenKind::Text, "a file name in quotes");
        tokens.Expect(";");
        // The path is relative to the folder of the file that holds the include.
        if (!DeclareFile(Path(name.file).parent_path() / name.text))
            name.Fail(fmt::format("cannot read '{}'", name.text));
    }

    void DeclareFunction(TokenStream& tokens)
    {
        const bool isExternal = tokens.Accept("extern");
        const VMType returnType = tokens.ExpectType();
        const Token& name = tokens.ExpectName();
        if (name.text.size() > MaxFunctionNameLength)
            name.Fail(fmt::format("a function's name has at most {} characters", MaxFunctionNameLength));

        ModuleFunction function{.name = name.text, .returnType = returnType, .isExternal = isExternal};
        const std::vector<Token> parameterNames = ParseParameters(tokens, function.parameters);
        // The slot is the function's index in the module, so the signature and the entry in
        // `functions` must be added together.
        const int slot = static_cast<int>(module.functions.size());
        globals.Define(name, Signature{slot, returnType, function.parameters});
        module.functions.push_back(function);

        if (isExternal) {
            tokens.Expect(";");
        } else {
            // The stream is copied while it stands at the start of the body; the original then
            // skips the block and goes on to the next declaration.
            bodies.push_back({slot, &name, parameterNames, tokens});
            tokens.SkipBlock();
        }
    }

    static std::vector<Token> ParseParameters(TokenStream& tokens, std::vector<VMType>& types)
    {
        std::vector<Token> names;
        tokens.Expect("(");
        while (!tokens.Accept(")")) {
            if (!names.empty())
                tokens.Expect(",");
            types.push_back(tokens.ExpectType());
            names.push_back(tokens.ExpectName());
        }
        return names;
    }

    // Takes a copy because parsing moves the token stream on.
    void CompileBody(Body body)
    {
        // The reference stays valid because no function is added once the bodies are being
        // compiled.
        ModuleFunction& function = module.functions[body.slot];
        Scope scope(&globals, function.locals);
        // Parameters are defined before the body is parsed, so they come ahead of its own
        // variables in `locals`.
        for (size_t i = 0; i < function.parameters.size(); ++i)
            scope.DefineVariable(body.parameterNames[i], function.parameters[i]);

        function.code = ParseFunctionBody(body.tokens, scope, function.returnType).Result();
        // Beyond this size a jump might not fit its signed 16-bit offset.
        if (function.code.size() > Code::MaxSize)
            body.name->Fail(fmt::format("'{}' is too long: split it", function.name));
    }

    // Token pointers such as `Body::name` need a map, whose elements stay in place when more files
    // are added.
    std::map<std::string, std::vector<Token>> files;
    ModuleContents module;
    // Writes into `module.globals`, so it has to be declared after `module`.
    Scope globals{nullptr, module.globals};
    std::vector<Body> bodies;
};

}  // namespace

Bytes CompileScript(const std::string& sourcePath)
{
    ModuleCompiler compiler;
    if (!compiler.DeclareFile(sourcePath))
        throw CompileError(sourcePath, 0, "cannot read the file");
    return compiler.Compile(Path(sourcePath).stem().string());
}
