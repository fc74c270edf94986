#pragma once

namespace Engine {

class Component;
class Node;
class Reader;

/// Points a component's widget fields (`BTN_Play`, `CLS_Popup`, `LIST_IMG_Key`, …) at the descendants named after them.
/// The fields that `written` gives by hand are left alone; any other that finds no descendant is a fault.
void BindWidgets(Component& component, const Node& written, Reader& reader);

}  // namespace Engine
