#pragma once

#include <memory>
#include <string_view>

class SKObject;
class SKScene;

// A new object of the class that a template's "Class" key names, or null for a key that names none.
std::unique_ptr<SKObject> CreateObjectOfClass(std::string_view classKey, SKScene& scene);
