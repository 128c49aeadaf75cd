import medal

medal.page(3)
