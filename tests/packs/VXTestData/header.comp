#version 430
layout(local_size_x = 16, local_size_y = 16) in;
