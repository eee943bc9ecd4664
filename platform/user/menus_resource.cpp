// LoadMenu: a menu from a module's menu resource.
#include "kernel/module_registry.h"
#include "user/menus_template.h"
#include "windows.h"

HMENU WINAPI LoadMenu(HINSTANCE h, LPCSTR name)
{
    win16::ResourceData resource;
    if (!win16::FindResourceData(h, RT_MENU, name, &resource))
        return 0;
    return win16::BuildMenuFromTemplate(resource.data, resource.size, win16::TemplateText::Utf16);
}
