#include "Scripts/Scene/Base2D.h"

#include <utility>

Base2D::Base2D(std::string NodeName) : Node2D(std::move(NodeName)) {}

bool Base2D::IsClass(std::string_view Name) const { return Name == "Base2D"; }

std::string Base2D::GetClass() const { return "Base2D"; }
